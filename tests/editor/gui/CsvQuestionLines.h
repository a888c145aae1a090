// The lines of a CSV question file: count questions, the five kinds in turn.
#pragma once

#include <string>

namespace kvtest {
inline std::string CsvQuestionLines(int count) {
    const char* const kinds[] = {
        "MC,Which one?,Yes,No,1,B,red,green,blue\n",
        "TF,Say,Yes,No,The sky is blue,A,True,False\n",
        "CP,Drag,Good,Bad,The **** sat on the ****,cat,mat\n",
        "DD,Pick,Good,Bad,The **** sat,cat\n",
        "FB,Fill,Good,Bad,The **** sat,cat\n",
    };
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += kinds[i % 5];
    }
    return lines;
}
} // namespace kvtest
