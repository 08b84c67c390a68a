// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The wait cursor over the whole program while a piece of work lives that
// is expected to take longer than a moment (a large photograph to decode, a
// plot over large pictures).  For short work it does nothing: a cursor that
// flickers at every click says nothing.
class BusyCursor final {
public:
    explicit BusyCursor(bool expectedLong);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool shown_;
};

// The ordinary cursor while a modal dialog waits for the user in the middle
// of busy work; the wait cursor comes back afterwards.
class OrdinaryCursor final {
public:
    OrdinaryCursor();
    ~OrdinaryCursor();
    OrdinaryCursor(const OrdinaryCursor&) = delete;
    OrdinaryCursor& operator=(const OrdinaryCursor&) = delete;

private:
    int lifted_ = 0;
};

// Thresholds: above these a decoding or a plot takes a noticeable time.
inline constexpr long long kBusyFileBytes = 2LL << 20;
inline constexpr long long kBusyPixels = 4'000'000;
