#pragma once

#include <array>
#include <cstddef>

namespace vexa {

/// The sizes in bytes of the buffers of ReadBaseInfos, in the order of its arguments.
constexpr std::array<std::size_t, 9> kCardBufferSizes{63, 4, 11, 10, 20, 72, 32, 10, 10};

}  // namespace vexa

// What the ID card reader's library exports: "sdtapi.so", beside the host's executable. It is loaded for each
// operation.
#pragma GCC visibility push(default)
extern "C" {

/// 1 when the port is open. The USB ports are 1001 to 1016, the serial ones 1 to 4.
int InitComm(int port);

/// 1 when a card is present and selected.
int Authenticate();

/// Fills the buffers with zero-terminated GBK texts, and writes the card's photo as "photo.bmp" into the current folder
/// or the host's. Dates are YYYYMMDD; a card without end has a word for its end date.
/// 1 when the card was read, 0 when nothing was; any other answer is an error.
int ReadBaseInfos(char* name, char* gender, char* nation, char* birthday, char* idNo, char* address, char* authority,
                  char* beginDate, char* endDate);

int CloseComm();
}
#pragma GCC visibility pop
