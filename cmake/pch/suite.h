// Headers most suites include, parsed once for all suites of one Qt module set. What <QtTest>
// declares depends on QT_GUI_LIB, QT_WIDGETS_LIB and QT_NETWORK_LIB, so each set has its own copy
// (cmake/KxPch.cmake).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <QtTest>

#ifdef QT_GUI_LIB
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#endif

#ifdef QT_WIDGETS_LIB
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#endif

#ifdef QT_NETWORK_LIB
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#endif
