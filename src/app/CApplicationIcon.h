#pragma once

#include <QIcon>

class QPainter;

// The program's icon for its windows, dialogs and the taskbar: the picture of
// src/res/icons/zelvo.svg (the file the desktop entry installs) drawn as vectors on its 64-unit
// grid, so it needs no image plug-in and stays sharp at every size.
class CApplicationIcon {
public:
    static QIcon Create();

private:
    static void Draw(QPainter& painter);
};
