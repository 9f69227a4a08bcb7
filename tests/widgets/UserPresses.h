// Presses a button as a user's input arrives: "click", "double" (click),
// "enter", "keypad" (Enter) or "space", separated by spaces ("click click" is
// two clicks queued one after the other).
#pragma once

#include <QPushButton>
#include <QString>
#include <QTest>

inline void PressLikeAUser(QPushButton* button, const QString& steps)
{
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("click"))
            QTest::mouseClick(button, Qt::LeftButton);
        else if (step == QLatin1String("double"))
            QTest::mouseDClick(button, Qt::LeftButton);
        else if (step == QLatin1String("enter"))
            QTest::keyClick(button, Qt::Key_Return);
        else if (step == QLatin1String("keypad"))
            QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        else if (step == QLatin1String("space"))
            QTest::keyClick(button, Qt::Key_Space);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}
