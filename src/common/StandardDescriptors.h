// SPDX-License-Identifier: Apache-2.0
#pragma once

// A program started with standard input, output or error closed (">&-", a
// careless service manager) would have the next file it opens take that
// number: Qt's own event descriptor, a font, the settings file, which then
// receive what is printed. Called first thing in main, before anything opens
// a file, this puts /dev/null in each closed place.
namespace StandardDescriptors {

struct Closed
{
    bool input = false;
    bool output = false;
    bool error = false;
};

// Answers which of the three were closed.
Closed MakeSafe();

} // namespace StandardDescriptors
