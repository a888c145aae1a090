// CComponentTopicLabel (type 41): the text of one topic entry on the main-menu screen. A text
// box with the screen its topic opens and the topic's number, a shorter record, and a publish
// snippet filled from "mainmenu_label.txt".
#pragma once

#include "objects/text/ComponentTextbox.h"

class CComponentTopicLabel : public CComponentTextbox {
public:
    explicit CComponentTopicLabel(CScrollViewEx* canvas);

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

    // The filled snippet; output stays unchanged (and a message is shown) without the template.
    void GenerateHTML(CString& output);

    unsigned int GetTargetScreen() const { return m_targetScreen; }
    void SetTargetScreen(unsigned int screenId) { m_targetScreen = screenId; }
    int GetTopicNumber() const { return m_topicNumber; }
    void SetTopicNumber(int number) { m_topicNumber = number; }

private:
    unsigned int m_targetScreen = 0;
    int m_topicNumber = 0;
};
