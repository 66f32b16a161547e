#pragma once
// The information query: which box, if any, answers on the open port.
namespace boxlink {

// Sends the query on the already open port and fills the box information of BoxState;
// the box's firmware is checked against engine configuration row `engineConfig`.
void get_connect_info(int engineConfig);

} // namespace boxlink
