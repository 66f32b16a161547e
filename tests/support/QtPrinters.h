/*
 * Overloads of GoogleTest's PrintTo for Qt value types, which the library picks by the argument's
 * type when it writes a failure message. Text types go through PrintToString of a std::string, so
 * they come out quoted and escaped. Dates, times, colours and variants are asked first whether
 * they are valid, and an invalid one prints a fixed text in brackets.
 */
#pragma once
// Every test program includes this first (tests/CMakeLists.txt): a failed comparison of Qt
// values prints the values, not their bytes.
#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTime>
#include <QVariant>
#include <gtest/gtest.h>
#include <ostream>

// Found by argument-dependent lookup, so they live where Qt's types do.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << ::testing::PrintToString(s.toStdString());
}
inline void PrintTo(const QByteArray &b, std::ostream *os) {
    *os << ::testing::PrintToString(b.toStdString());
}
inline void PrintTo(QChar c, std::ostream *os) {
    *os << ::testing::PrintToString(QString(c).toStdString());
}
// An invalid date turns into an empty text, which would look like a missing value in the message.
inline void PrintTo(const QDate &d, std::ostream *os) {
    *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : "(invalid date)");
}
inline void PrintTo(const QTime &t, std::ostream *os) {
    *os << (t.isValid() ? t.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString() : "(invalid time)");
}
inline void PrintTo(const QDateTime &t, std::ostream *os) {
    *os << (t.isValid() ? t.toString(Qt::ISODateWithMs).toStdString() : "(invalid date-time)");
}
inline void PrintTo(const QPoint &p, std::ostream *os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QPointF &p, std::ostream *os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize &s, std::ostream *os) {
    *os << s.width() << 'x' << s.height();
}
// Size first, then the top left corner: QRect(3, 4, 10, 20) prints as 10x20 at (3, 4).
inline void PrintTo(const QRect &r, std::ostream *os) {
    *os << r.width() << 'x' << r.height() << " at (" << r.x() << ", " << r.y() << ')';
}
// An invalid colour has a name too, that of black, so the check keeps the two apart. The alpha
// value is printed with the rest.
inline void PrintTo(const QColor &c, std::ostream *os) {
    *os << (c.isValid() ? c.name(QColor::HexArgb).toStdString() : "(invalid colour)");
}
// The type name stands before the text, so an int 1 and a QString "1" print differently.
inline void PrintTo(const QVariant &v, std::ostream *os) {
    if (!v.isValid()) {
        *os << "(invalid variant)";
        return;
    }
    *os << v.typeName() << ' ' << ::testing::PrintToString(v.toString().toStdString());
}
