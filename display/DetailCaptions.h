#pragma once

#include <string>

namespace display {

// The twelve captions of the detail tab (TabSheet2) that the hero info file quotes,
// in the order the tab applies them.
struct DetailCaptions {
    std::string stxtAtak2;  // "38 - 44"
    std::string stxtStre2;  // "16 + 1.5"
    std::string stxtAgil2;
    std::string stxtInte2;
    std::string stxtArmr01;
    std::string stxtMoveSped;
    std::string stxtAtakRnge2;  // always the number, also 0
    std::string stxtMislSped;   // "近战" for speed 0
    std::string stxtAtakAnim;
    std::string stxtCastAnim;
    std::string stxtAtakTime0;  // "1.70"
    std::string stxtsigh;
};

}  // namespace display
