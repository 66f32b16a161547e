#include "link/ConnectInfo.h"

#include "core/App.h"
#include "link/Request.h"

namespace boxlink {

void get_connect_info() {
    auto &link = core::app().link;
    QString reply;
    Send_Wait_Rec(" ", 0.1, 1, reply);
    Send_Wait_Rec("v", 0.5, 129, reply);
    const int at = reply.indexOf("VELMORA");
    link.Box_connected = at >= 0;
    if (link.Box_connected) {
        const int start = at + 7;
        const int end = reply.indexOf("\r\n", start);
        link.Box_model = reply.mid(start, end < 0 ? -1 : end - start);
    } else {
        link.Box_model = "No system";
        link.Box_serial = "0";
    }
}

} // namespace boxlink
