#include "identity/IdCardReader.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>

#include "host/CardReader.h"
#include "identity/CardExport.h"
#include "platform/Gbk.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace vexa {
namespace {

constexpr const char* kSection = "SUBSYS_ASSET";
constexpr int kSuccess = 1;

constexpr std::pair<int, const char*> kReadErrors[] = {
    {2, "接收数据超时"},     {-1, "相片解码错误"},   {-2, "wlt文件后缀错误"}, {-3, "wlt文件打开错误"},
    {-4, "wlt文件格式错误"}, {-5, "读卡器拒绝读取"}, {-6, "设备连接错误"},    {-8, "文件存储失败"},
    {-10, "端口操作失败"},   {-11, "解码失败"},
};

QString TradeIniPath() {
    return HostDir() + "Trade\\Data\\vuduvir20.ini";
}

/// Gives the library's answer. A call that cannot be made, or that throws, has read nothing.
int ReadTexts(decltype(ReadBaseInfos)* read, TIdCard& card) {
    if (!read) return 0;
    std::vector<std::vector<char>> buffers;
    for (const size_t size : kCardBufferSizes) buffers.emplace_back(size);
    const auto at = [&](size_t index) { return buffers[index].data(); };

    int answer = 0;
    try {
        answer = read(at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8));
    } catch (...) {
        return 0;
    }
    const auto text = [&](size_t index) {
        return FromGbk(QByteArrayView(at(index), qstrnlen(at(index), buffers[index].size())));
    };
    card = {.Name = text(0),
            .Gender = text(1),
            .Nation = text(2),
            .Birthday = text(3),
            .Address = text(5),
            .IdNo = text(4),
            .Authority = text(6),
            .BeginDate = text(7),
            .EndDate = text(8)};
    return answer;
}

}  // namespace

TIDCardReader::TIDCardReader(TBusiForm& owner) : form_(owner) {
    Reset();
    const TIniFile settings(TradeIniPath());
    autoUpload_ = settings.ReadString(kSection, "PMRX_AUTOUPLOAD_PERSON_IDIMG", "0").trimmed() == "1";
    exportPath_ = settings.ReadString(kSection, "PMRX_IDINFOFILE_PATH", {});
}

void TIDCardReader::Reset() {
    Card = {};
    PortSetting = TIniFile(TradeIniPath()).ReadString(kSection, "IDCARD_READER_COM", "USB");
}

bool TIDCardReader::Read() {
    Reset();
    const std::optional<TIdCard> card = ReadFromDevice();
    if (!card) return false;
    Card = ToCardData(*card);
    QApplication::beep();
    if (autoUpload_) SaveIdInfoFiles(Card, exportPath_);
    return true;
}

bool TIDCardReader::ReadCard(const QString& clientId) {
    if (!Read()) return false;
    SendIdCardInfo(clientId);
    return true;
}

bool TIDCardReader::SendIdCardInfo(const QString& clientId) {
    return UploadCard(form_, Card, clientId, 32);
}

bool TTermBDevice::LoadLibrary() {
    const QString path = HostDir() + "sdtapi.dll";
    if (!QFile::exists(NativePath(path))) return false;
    if (library_.emplace(path).IsLoaded()) return true;

    library_.reset();
    ErrorShown = true;
    ShowMessageBox(path, "警告", kButtonOk);
    return false;
}

bool TTermBDevice::OpenFirstPort(int first, int last) {
    auto* initComm = Entry<decltype(InitComm)>("InitComm");
    for (int port = first; initComm && port <= last; ++port) {
        if (initComm(port) == kSuccess) return true;
    }
    return false;
}

bool TTermBDevice::OpenUsbPort() {
    return LoadLibrary() && OpenFirstPort(1001, 1016);
}

bool TTermBDevice::OpenPort() {
    if (PortSetting == "USB") return OpenUsbPort();
    return LoadLibrary() && PortSetting == "COM1" && OpenFirstPort(1, 4);
}

void TTermBDevice::ClosePort() {
    if (!Active) return;
    if (auto* closeComm = Entry<decltype(CloseComm)>("CloseComm")) closeComm();
    library_.reset();
}

bool TTermBDevice::Authenticate() {
    const auto close = qScopeGuard([this] { ClosePort(); });
    OpenUsbPort();
    auto* authenticate = Entry<decltype(::Authenticate)>("Authenticate");
    return authenticate && (authenticate() == kSuccess || PortSetting != "USB");
}

std::optional<TIdCard> TTermBDevice::ReadFromDevice() {
    const auto close = qScopeGuard([this] { ClosePort(); });
    if (!OpenUsbPort()) return std::nullopt;

    QDir::setCurrent(NativePath(HostDir() + "trade\\"));
    // The library writes the photo to one of these, and the previous card's must not pass for it.
    const QStringList photoFiles{HostDir() + "photo.bmp", HostDir() + "trade\\photo.bmp"};
    for (const QString& file : photoFiles) QFile::remove(NativePath(file));

    TIdCard card;
    if (const int answer = ReadTexts(Entry<decltype(ReadBaseInfos)>("ReadBaseInfos"), card); answer != kSuccess) {
        ShowReadError(answer);
        return std::nullopt;
    }
    for (const QString& file : photoFiles) {
        if (card.Photo.load(NativePath(file))) break;
    }
    return card;
}

void TTermBDevice::ShowReadError(int answer) {
    for (const auto& [code, text] : kReadErrors) {
        if (code != answer) continue;
        ErrorShown = true;
        StdMessageDlg(text, mtError);
    }
}

std::optional<TIdCard> ReadIdCard(TBusiForm& form) {
    TTermBDevice reader(form);
    if (reader.Authenticate() && reader.Read()) return ToIdCard(reader.Card);
    if (!reader.ErrorShown) ShowMessageBox("未读到身份证，请确认读卡器已连接且身份证已放好！", "警告", kIconWarning);
    return std::nullopt;
}

}  // namespace vexa
