#pragma once

// The product family's name and version, as the programs show it in their captions.
inline constexpr char FamilyVersion[] = "Z.Y.Q. version 2.1";
