/*
 * Gives the component factory one creation function for each text kind. These functions are
 * instances of the Make template, so a further kind needs only its type constant and class in
 * another call.
 */
#include "objects/text/TextObjectKinds.h"

#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/ComponentTopicLabel.h"

namespace kv {
namespace {
// Kind must derive from CComponentBase and take the canvas in its constructor. The caller receives
// a raw pointer from new and with it the duty to delete the object.
template <class Kind> CComponentBase* Make(CScrollViewEx* canvas) {
    return new Kind(canvas);
}
} // namespace

void RegisterTextObjectKinds() {
    RegisterComponentKind(kTextbox, &Make<CComponentTextbox>);
    RegisterComponentKind(kTextbox2, &Make<CComponentTextbox2>);
    RegisterComponentKind(kTable, &Make<CComponentTable>);
    RegisterComponentKind(kTopicLabel, &Make<CComponentTopicLabel>);
    RegisterComponentKind(kHTMLEditor, &Make<CComponentHTMLEditor>);
}
} // namespace kv
