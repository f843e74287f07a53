#pragma once

#include <cstddef>

// The two masks that hide the fields of page 0 of a Jet 4 file. The reader removes
// them to find the database password; the writer applies them. Each call both hides
// and reveals.
namespace jet {

// The hidden region of page 0, and the fields inside it.
inline constexpr std::size_t kHeaderMaskStart = 0x18;
inline constexpr std::size_t kHeaderMaskLength = 128;
inline constexpr std::size_t kPasswordOffset = 0x42;
inline constexpr std::size_t kPasswordBytes = 40;  // 20 UTF-16 units
inline constexpr std::size_t kCreationDateOffset = 0x72;

// XORs the 128 bytes from 0x18 with the fixed keystream that hides them.
void toggleHeaderMask(unsigned char* page0);

// XORs the password field of a page 0 whose header mask is off with the whole days
// of its creation date (an OLE date), as four little-endian bytes repeated. That is
// why a file without a password carries the day number rather than zeros there.
void togglePasswordMask(unsigned char* clearPage0);

}  // namespace jet
