// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's names: the caption of every message box and window, and
// where settings are kept.
inline constexpr char kApplicationTitle[] = "Vantrel Spectrometer";
inline constexpr char kOrganisationName[] = "Vantrel";

// The version both programs report, set in the build.
inline constexpr char kVersion[] = VANTREL_VERSION;
