// A library that is half a card reader and half an archive module, and careless in both.

#include <cstring>
#include <stdexcept>

#include "host/ArchiveModule.h"
#include "host/CardReader.h"

int InitComm(int port) {
    return port == 4 || port == 1016 ? 1 : 0;
}

/// Leaves no terminating zero, and no photo.
int ReadBaseInfos(char* name, char* gender, char* nation, char* birthday, char* idNo, char* address, char* authority,
                  char* beginDate, char* endDate) {
    if (qEnvironmentVariableIsSet("ODD_DEVICE_THROWS")) throw std::runtime_error("broken");
    const std::array buffers{name, gender, nation, birthday, idNo, address, authority, beginDate, endDate};
    for (size_t i = 0; i < buffers.size(); ++i) std::memset(buffers.at(i), 'x', vexa::kCardBufferSizes.at(i));
    return 1;
}

void ShowClientImage(vexa::IBizForm& /*window*/, QWidget& /*panel*/, const QString& /*clientId*/) {}
