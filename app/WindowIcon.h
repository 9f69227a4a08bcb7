#pragma once

class QWidget;

// Gives a top-level window the program's icon: its small sizes at once, all
// sizes once the window has painted, so that converting and sending the
// 256-pixel size never delays a first frame. The final icon is the same.
void SetWindowIcon(QWidget& window);
