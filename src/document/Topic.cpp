/*
 * Saves and restores one import topic as five strings in an archive.
 */
#include "document/Topic.h"

#include "platform/base/files/Archive.h"

IMPLEMENT_SERIAL(CTopic, CObject, 1)

CTopic::CTopic(const CString& topicNumber, const CString& topicName, const CString& bannerName,
               const CString& sourceDocument, const CString& assessableQuestions)
    : TopicNumber(topicNumber), TopicName(topicName), BannerName(bannerName), SourceDocument(sourceDocument),
      AssessableQuestions(assessableQuestions) {}

void CTopic::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << TopicNumber << TopicName << BannerName << SourceDocument << AssessableQuestions;
    } else {
        // The reading order must match the writing order above, since the strings carry no names:
        // swapping two would load one into the other's member.
        ar >> TopicNumber >> TopicName >> BannerName >> SourceDocument >> AssessableQuestions;
    }
}
