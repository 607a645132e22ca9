// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The program's version record.
struct TVersionInfo {
    int FileVersion[4];
    const char *ProductVersion;
    const char *ProductName;
    const char *FileDescription;
    const char *InternalName;
    const char *CompanyName;
    const char *LegalCopyright;
};

inline constexpr TVersionInfo KestrovaVersion{
    {1, 0, 0, 0}, "1.0",          "Orvel Gradient Control Demonstration", "Kestrova",
    "Kestrova",   "Orvel Studio", "Copyright \u00A9 2026 Orvel Studio",
};
