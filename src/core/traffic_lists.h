// The arrival and departure lists, rebuilt and sorted by the periodic driver.
#pragma once

void RebuildTrafficLists();
