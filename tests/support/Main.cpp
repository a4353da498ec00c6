/*
 * Runs the tests in one offscreen application with Qt's own texts in Chinese, so that standard
 * buttons can be found by captions such as "确定".
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Has to precede the QApplication, which picks its platform when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    // Tests close their windows one after another, and the last to close must not end the
    // application.
    QApplication::setQuitOnLastWindowClosed(false);

    QTranslator chinese;
    if (chinese.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&chinese);
    }
    return RUN_ALL_TESTS();
}
