#ifndef OSTRA_TEST_WARNINGRECORDER_H
#define OSTRA_TEST_WARNINGRECORDER_H

#include <QStringList>
#include <QtGlobal>

namespace OstraTest {

// Records every message above debug and info level while it lives, instead
// of printing it, so a test can fail on warnings such as failed connects.
class CWarningRecorder
{
public:
    CWarningRecorder();
    ~CWarningRecorder();
    CWarningRecorder(const CWarningRecorder&) = delete;
    CWarningRecorder& operator=(const CWarningRecorder&) = delete;

    QStringList Warnings() const;
    // The recorded messages that contain the text.
    QStringList Containing(const QString& text) const;

private:
    QtMessageHandler m_pOld = nullptr;
};

} // namespace OstraTest

#endif // OSTRA_TEST_WARNINGRECORDER_H
