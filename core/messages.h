// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/translatable.h"

#include <stdexcept>
#include <string>
#include <vector>

// Receives, in order, the messages an operation wants the user to see.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void message(const std::string& text) = 0;
};

// Keeps the messages; for callers that show them later and for tests.
class MessageLog final : public MessageSink {
public:
    void message(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

// Keeps the messages as one text, a line each: for a thread whose
// messages are told later, in an order of the caller's.
class MessageText final : public MessageSink {
public:
    void message(const std::string& text) override { text_ += text + "\n"; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// An error that ends the current operation; its text is shown to the user.
class VantrelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The extraction visited a row that the picture does not have.
class ScanLineError final : public VantrelError {
public:
    ScanLineError() : VantrelError(filled(VANTREL_TEXT("Extraction", "Scan line index out of range"))) {}
};
