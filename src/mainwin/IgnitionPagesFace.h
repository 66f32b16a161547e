#pragma once
// The ignition pages as the files outside them see them: the steps on their pages. The
// pages' controls, layout and wiring are in IgnitionPages.h, which only the pages' own files,
// the shell and the tests include; the shell hands the parts that place rows on the pages or
// draw their charts what they need when it builds them.
#include "mainwin/PageSteps.h"

namespace mainwin {

class IgnitionPagesFace : public PageSteps {
protected:
    using PageSteps::PageSteps;
    ~IgnitionPagesFace() = default;
};

} // namespace mainwin
