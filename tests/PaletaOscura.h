#pragma once
// A dark palette like the desktops' dark themes give, for the tests and the
// screenshots that check the program under one.

#include <QColor>
#include <QPalette>
#include <initializer_list>
#include <utility>

inline QPalette PaletaOscura()
{
    QPalette p;
    const QColor texto(0xe0, 0xe0, 0xe0);
    for (auto [rol, color] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, QColor(0x2b, 0x2b, 0x2b)},
             {QPalette::Base, QColor(0x1e, 0x1e, 0x1e)},
             {QPalette::AlternateBase, QColor(0x26, 0x26, 0x26)},
             {QPalette::Button, QColor(0x35, 0x35, 0x35)},
             {QPalette::Light, QColor(0x4a, 0x4a, 0x4a)},
             {QPalette::Midlight, QColor(0x40, 0x40, 0x40)},
             {QPalette::Mid, QColor(0x25, 0x25, 0x25)},
             {QPalette::Dark, QColor(0x1a, 0x1a, 0x1a)},
             {QPalette::Shadow, QColor(Qt::black)},
             {QPalette::Text, texto},
             {QPalette::WindowText, texto},
             {QPalette::ButtonText, texto},
             {QPalette::BrightText, QColor(Qt::white)},
             {QPalette::ToolTipBase, QColor(0x3c, 0x3f, 0x41)},
             {QPalette::ToolTipText, texto},
             {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
             {QPalette::HighlightedText, QColor(Qt::white)},
             {QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0)},
         })
        p.setColor(rol, color);
    for (auto rol : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, QColor(0x80, 0x80, 0x80));
    return p;
}
