// CTopic: one row of the course's import-topic list, five strings.
#pragma once

#include "platform/base/core/Object.h"
#include "platform/base/strings/CString.h"

class CTopic : public CObject {
    DECLARE_SERIAL(CTopic)
public:
    CTopic() = default;
    CTopic(const CString& topicNumber, const CString& topicName, const CString& bannerName,
           const CString& sourceDocument, const CString& assessableQuestions);

    void SetTopicNumber(const CString& number) { TopicNumber = number; }
    CString GetTopicName() const { return TopicName; }
    CString GetBannerName() const { return BannerName; }
    CString GetSourceDocument() const { return SourceDocument; }

    // The five strings in declared order, each in the archive string form.
    void Serialize(CArchive& ar) override;

    CString TopicNumber; // the topic's number in decimal
    CString TopicName;
    CString BannerName;
    CString SourceDocument;      // the document the topic is imported from
    CString AssessableQuestions; // "TRUE" or "FALSE"
};
