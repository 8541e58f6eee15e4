/*
 * Runs Qt's model tester over a model and, when fragments are given, sorts its warnings through a
 * message handler for the whole process. The handler's state is a single static object, so testers
 * alive together share fragments, count and list. The first one installs the handler and the last
 * one puts the previous handler back. The results stay readable until a new first tester clears
 * them.
 */
#include "ModelTester.h"

#include <QtTest>

namespace OstraTest {

namespace {

// One tester in Warning mode at a time owns the handler.
struct HandlerState
{
    QtMessageHandler previous = nullptr;
    QStringList lstTolerated;
    QStringList lstUnexpected;
    int nTolerated = 0;
    bool bActive = false;
    int nOwners = 0;
};

HandlerState& State()
{
    static HandlerState state;
    return state;
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    HandlerState& state = State();
    if (context.category && qstrcmp(context.category, "qt.modeltest") == 0) {
        for (const QString& strFragment : qAsConst(state.lstTolerated)) {
            // A plain, case-sensitive substring match; a tolerated message is counted and
            // swallowed, not passed on.
            if (message.contains(strFragment)) {
                ++state.nTolerated;
                return;
            }
        }
        state.lstUnexpected.append(message);
        QTest::qFail(qPrintable(QStringLiteral("model tester: ") + message), __FILE__, __LINE__);
        return;
    }
    // Messages of other categories go on to the handler that was installed before.
    if (state.previous)
        state.previous(type, context, message);
}

} // namespace

CModelTester::CModelTester(QAbstractItemModel* pModel, const QStringList& lstTolerated)
{
    if (lstTolerated.isEmpty()) {
        m_pTester = std::make_unique<QAbstractItemModelTester>(pModel,
                                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
        return;
    }
    HandlerState& state = State();
    m_bOwnsHandler = true;
    // Testers of several models at once share the handler; their tolerated
    // fragments add up.
    if (state.nOwners++ > 0) {
        state.lstTolerated.append(lstTolerated);
        m_pTester = std::make_unique<QAbstractItemModelTester>(pModel,
                                                               QAbstractItemModelTester::FailureReportingMode::Warning);
        return;
    }
    Q_ASSERT(!state.bActive);
    state.lstTolerated = lstTolerated;
    state.lstUnexpected.clear();
    state.nTolerated = 0;
    state.bActive = true;
    // The handler goes in before the tester is made, because the tester already checks the model
    // in its constructor, and after the state is cleared, so those first warnings are kept.
    state.previous = qInstallMessageHandler(Handler);
    m_pTester = std::make_unique<QAbstractItemModelTester>(pModel,
                                                           QAbstractItemModelTester::FailureReportingMode::Warning);
}

CModelTester::~CModelTester()
{
    // The tester goes first, while the handler is still in place to sort anything it reports.
    m_pTester.reset();
    HandlerState& state = State();
    // With two testers alive, the first to go takes nOwners from 2 to 1 and leaves the handler
    // installed.
    if (m_bOwnsHandler && --state.nOwners == 0) {
        qInstallMessageHandler(state.previous);
        state.bActive = false;
    }
}

QStringList CModelTester::Unexpected() const
{
    return State().lstUnexpected;
}

int CModelTester::Tolerated() const
{
    return State().nTolerated;
}

} // namespace OstraTest
