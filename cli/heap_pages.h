// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets the kernel back the tool's heap with 2 MB pages and keeps what is
// freed for reuse.  A run touches a few megabytes of fresh memory (the
// spectra, the ratio's entries, the export's text) once; in small pages
// that is a thousand page faults, which on a virtual machine cost more than
// the computing.  Call first thing in main, before any thread starts.
void backHeapWithLargePages();
