#include "platform/workbook/XmlReader.h"

#include "platform/workbook/Reading.h"

namespace vexa::workbook {
namespace {

constexpr int kMaxDepth = 64;

}  // namespace

TXmlReader::TXmlReader(const QByteArray& document, QStringView root) : xml_(document) {
    while (depth_ == 0) Next();
    Require(Is(root));
}

QString TXmlReader::Attribute(QStringView name) const {
    const QXmlStreamAttributes attributes = xml_.attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() == name) return attribute.value().toString();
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

void TXmlReader::Next() {
    xml_.readNext();
    if (xml_.isStartElement()) ++depth_;
    if (xml_.isEndElement()) --depth_;
    // No workbook has a document type, whose entities could expand without bound.
    Require(!xml_.atEnd() && !xml_.isDTD() && depth_ <= kMaxDepth);
}

}  // namespace vexa::workbook
