#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtTest>

namespace KxTest {

// Gives the test process a home and XDG folders of its own before Qt reads any path, so tests
// running in parallel never share a settings file or a documents folder.
inline void isolateHome()
{
    static QTemporaryDir home;
    const QByteArray root = home.path().toUtf8();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
}

} // namespace KxTest

// QTEST_MAIN with an isolated home.
#define KX_TEST_MAIN_ISOLATED(TestObject)                                                                        \
    int main(int argc, char** argv)                                                                              \
    {                                                                                                            \
        KxTest::isolateHome();                                                                                   \
        QApplication app(argc, argv);                                                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                 \
        TestObject tc;                                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                               \
        return QTest::qExec(&tc, argc, argv);                                                                    \
    }
