// Any bytes read as a .pptx package; what reads must hold together.
#include "platform/office/DeckReaders.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kv::office::DeckDocument deck;
    CString error;
    kv::office::DeckLimits limits;
    // 64u << 20 is 67,108,864 bytes.
    limits.zip.maxTotalSize = 64u << 20;
    if (kv::office::ReadPptxBytes(std::string(reinterpret_cast<const char*>(data), size), deck, error,
                                  limits)) {
        // Written as a negation so that a NaN width traps too, since NaN > 0 is false. The height
        // only has to be finite.
        if (!(deck.width > 0) || !std::isfinite(deck.width) || !std::isfinite(deck.height)) {
            __builtin_trap();
        }
        for (const auto& slide : deck.slides) {
            // The loop goes over pointers because an initializer list of the lists themselves
            // would copy every shape.
            for (const auto* list : {&slide.shapes, &slide.layoutShapes, &slide.notesShapes}) {
                for (const auto& shape : *list) {
                    if (!std::isfinite(shape.left) || !std::isfinite(shape.width) || shape.line.weight < 0) {
                        __builtin_trap();
                    }
                    for (const auto& p : shape.text.paragraphs) {
                        // Levels count from 1 to 9, and even a paragraph without text must have a
                        // line.
                        if (p.indentLevel < 1 || p.indentLevel > 9 || p.lines.empty()) {
                            __builtin_trap();
                        }
                    }
                    for (const auto& row : shape.table.rows) {
                        for (const auto& cell : row) {
                            for (const auto& border : cell.borders) {
                                // NaN fails the first test, as it compares false with 0; infinity
                                // passes that one and is caught by the second.
                                if (!(border.weight >= 0) || !std::isfinite(border.weight)) {
                                    __builtin_trap();
                                }
                            }
                        }
                    }
                    (void)kv::office::DeckTextAsRtf(shape.text);
                }
            }
        }
    } else if (error.IsEmpty()) {
        // A refusal must come with a reason, so an empty error after a failed read is a failure in
        // itself.
        __builtin_trap();
    }
    return 0;
}
