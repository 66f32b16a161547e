#pragma once
// The information query: which box, if any, answers on the open port.
namespace boxlink {

// Sends the query on the already open port and fills the box information of LinkState.
void get_connect_info();

} // namespace boxlink
