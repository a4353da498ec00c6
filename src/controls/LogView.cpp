/*
 * Fills a text document with one block for each log line and reads it back as the lines that word
 * wrap makes of them.
 */
#include "controls/LogView.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

namespace vexa {

TLogView::TLogView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TLogView::ShowLines(const std::vector<TLogLine>& lines) {
    clear();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const TLogLine& line : lines) {
        // A cleared document still has one empty block, which takes the first line; a block
        // inserted before it would leave a blank line on top.
        if (&line != &lines.front()) cursor.insertBlock();
        QTextCharFormat format;
        format.setForeground(line.Colour);
        cursor.insertText(line.Text, format);
    }
    cursor.endEditBlock();
    moveCursor(QTextCursor::Start);
}

QStringList TLogView::DisplayedLines() const {
    document()->documentLayout()->blockBoundingRect(document()->lastBlock());  // lays out what has not been shown yet
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        if (layout.lineCount() == 0) lines << block.text();
        for (int i = 0; i < layout.lineCount(); ++i) {
            // Line positions count from the start of the block: 120 characters wrapped after 80
            // give the ranges 0 to 79 and 80 to 119.
            lines << block.text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
        }
    }
    return lines;
}

}  // namespace vexa
