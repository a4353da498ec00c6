// A card reader on the first USB port. The card that lies on it is the file "card.json" beside the counter.

#include "host/CardReader.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "devices/Portrait.h"
#include "platform/Gbk.h"
#include "platform/Paths.h"

using namespace vexa;

namespace {

constexpr int kPort = 1001;
constexpr int kPhotoNotSaved = -8;
constexpr std::array kKeys{"name",    "gender",    "nation",     "birthday", "id_no",
                           "address", "authority", "begin_date", "end_date"};

QJsonObject CardOnReader() {
    QFile file(HostDir() + "card.json");
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

}  // namespace

int InitComm(int port) {
    return port == kPort ? 1 : 0;
}

int Authenticate() {
    return CardOnReader().isEmpty() ? 0 : 1;
}

int ReadBaseInfos(char* name, char* gender, char* nation, char* birthday, char* idNo, char* address, char* authority,
                  char* beginDate, char* endDate) {
    const QJsonObject card = CardOnReader();
    if (card.isEmpty() || card.contains("error")) return card["error"].toInt();

    const std::array buffers{name, gender, nation, birthday, idNo, address, authority, beginDate, endDate};
    for (size_t i = 0; i < buffers.size(); ++i) {
        const int room = static_cast<int>(kCardBufferSizes.at(i)) - 1;
        qstrcpy(buffers.at(i), ToGbk(CutToGbkLength(card[kKeys.at(i)].toString(), room)).constData());
    }
    return DrawPortrait(card["id_no"].toString(), {102, 126}).save("photo.bmp") ? 1 : kPhotoNotSaved;
}

int CloseComm() {
    return 1;
}
