# cmake -DIN=<our header> -DOUT=<file> -P sdk_shaped_header.cmake
# Writes a stand-in for the host's own SDK header: our declarations without
# their #include lines and without the early declarations of CPlugIn and
# CRadarTarget, so that, like the host's, it relies on whoever includes it
# for the Windows types and for those two names.
file(READ ${IN} text)
string(REGEX REPLACE "\n#include [^\n]*" "" text "${text}")
string(REGEX REPLACE "\nclass (CPlugIn|CRadarTarget);" "" text "${text}")
file(WRITE ${OUT}.tmp "${text}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
