#pragma once

class QWidget;

namespace KX {

// "Slide not large enough": asked when a picture pasted, dropped or added is larger than its slide.
class SlideFitQuestion
{
public:
    enum Answer { ResizeSlide, ScaleContents, Closed };

    // Runs the question modally; Closed when it went away without an answer.
    static Answer ask(QWidget* parent);
};

} // namespace KX
