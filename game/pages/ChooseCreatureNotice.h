#pragma once

#include <zn/ViewObject.h>

// The line at the bottom of the title page that answers P pressed before a creature was chosen: it says how
// to choose one. The title page takes it away when it moves to another page. Its type is
// "ChooseCreatureNotice".
class ChooseCreatureNotice : public zn::ViewObject {
public:
    ChooseCreatureNotice();
};
