#ifndef OSTRA_TEST_MODELTESTER_H
#define OSTRA_TEST_MODELTESTER_H

#include <QAbstractItemModelTester>
#include <QStringList>

#include <memory>

namespace OstraTest {

// QAbstractItemModelTester over a model for the lifetime of this object. With
// no tolerated fragments it runs in QtTest mode: every failed check fails the
// test. With fragments it runs in Warning mode: a "qt.modeltest" warning that
// holds one of them is tolerated, and every other one fails the test. (In
// Warning mode a failed check ends the tester's check function, so the few
// checks after a tolerated one are skipped.)
// Several testers in Warning mode may live at once and share the handler.
class CModelTester
{
public:
    explicit CModelTester(QAbstractItemModel* pModel, const QStringList& lstTolerated = QStringList());
    ~CModelTester();

    CModelTester(const CModelTester&) = delete;
    CModelTester& operator=(const CModelTester&) = delete;

    // Warnings of the tester that no fragment tolerated, so far.
    QStringList Unexpected() const;
    // How many warnings were tolerated.
    int Tolerated() const;

private:
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
    bool m_bOwnsHandler = false;
};

} // namespace OstraTest

#endif // OSTRA_TEST_MODELTESTER_H
