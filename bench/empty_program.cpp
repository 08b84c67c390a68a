// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a program's start-up: a C++ program that does nothing.
int main()
{
    return 0;
}
