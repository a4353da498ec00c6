#include "platform/workbook/XmlReader.h"

#include "platform/workbook/Reading.h"

namespace vexa::workbook {
namespace {

// The parser keeps every open element, and compares each attribute of a tag with every other.
constexpr int kMaxDepth = 64;
constexpr int kMaxAttributes = 128;
constexpr int kMaxTokenBytes = 256 << 10;  ///< room for the 32,767 characters of a cell

}  // namespace

TXmlReader::TXmlReader(const QByteArray& document, QStringView root) {
    input_.setData(document);
    input_.open(QIODevice::ReadOnly);
    xml_.setNamespaceProcessing(false);
    while (depth_ == 0) Next();
    Require(Is(root));
}

QString TXmlReader::Attribute(QStringView name) const {
    const QXmlStreamAttributes attributes = xml_.attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() == name && attribute.prefix() != u"xmlns") return attribute.value().toString();
    }
    return {};
}

QString TXmlReader::Text() {
    QString text;
    for (Next(); !xml_.isEndElement(); Next()) {
        Require(!xml_.isStartElement());
        if (xml_.isCharacters()) text += xml_.text();
    }
    return text;
}

qint64 TXmlReader::TInput::readData(char* data, qint64 size) {
    TokenBytes += size;
    return TokenBytes > kMaxTokenBytes ? -1 : QBuffer::readData(data, size);
}

void TXmlReader::Next() {
    input_.TokenBytes = 0;
    xml_.readNext();
    if (xml_.isStartElement()) ++depth_;
    if (xml_.isEndElement()) --depth_;
    // No workbook has a document type, whose entities could expand without bound.
    Require(!xml_.hasError() && !xml_.isEndDocument() && !xml_.isDTD() && depth_ <= kMaxDepth &&
            xml_.attributes().size() <= kMaxAttributes);
}

}  // namespace vexa::workbook
