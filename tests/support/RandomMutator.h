#ifndef OSTRA_TEST_RANDOMMUTATOR_H
#define OSTRA_TEST_RANDOMMUTATOR_H

#include <QAbstractItemModel>
#include <QRandomGenerator>
#include <QStringList>

#include <functional>

namespace OstraTest {

// Applies a seeded random sequence of changes to a model through its
// standard interface: row and column insertion and removal, data writes
// (texts from a small vocabulary, check states), row moves and, when given
// one, a reset. The seed comes from OSTRA_TEST_SEED when set; a test that
// fails prints it from the destructor, so the run can be replayed.
class CRandomMutator
{
public:
    explicit CRandomMutator(QAbstractItemModel* pModel);
    ~CRandomMutator();

    // Which kinds of change to make; all but columns and resets by default.
    bool bColumns = false;
    bool bMoves = true;
    // Called for a reset step (for example a model's own reset function).
    std::function<void()> fnReset;
    // At most this many rows and columns.
    int nMaxRows = 24;
    int nMaxColumns = 5;
    // Texts written into cells.
    QStringList lstWords{"alpha", "Beta", "gamma", "abc", "xabcx", "", "Door", "Front CAMERA"};

    void Step();
    void Steps(int nCount);
    quint32 Seed() const { return m_uSeed; }
    QRandomGenerator& Random() { return m_random; }

private:
    QAbstractItemModel* m_pModel;
    quint32 m_uSeed;
    QRandomGenerator m_random;
};

} // namespace OstraTest

#endif // OSTRA_TEST_RANDOMMUTATOR_H
