#pragma once

// The program's names: the caption of every message box and window, and
// where settings are kept.
inline constexpr char kApplicationTitle[] = "Vantrel Spectrometer";
inline constexpr char kOrganisationName[] = "Vantrel";
