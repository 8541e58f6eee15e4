/*
 * Changes a model at random to shake out errors in whatever listens to it. The choices come from
 * one generator, and its seed is printed when the test fails, so setting that seed repeats the run
 * if the model and settings start out the same. The models' return values are ignored, so a
 * refused step simply does nothing.
 */
#include "RandomMutator.h"

#include <QtTest>

namespace OstraTest {

namespace {

quint32 InitialSeed()
{
    // A value that is not a number gives seed 0.
    if (qEnvironmentVariableIsSet("OSTRA_TEST_SEED"))
        return quint32(qEnvironmentVariable("OSTRA_TEST_SEED").toUInt());
    return QRandomGenerator::global()->generate();
}

} // namespace

CRandomMutator::CRandomMutator(QAbstractItemModel* pModel)
    : m_pModel(pModel)
    , m_uSeed(InitialSeed())
    , m_random(m_uSeed)
{
}

CRandomMutator::~CRandomMutator()
{
    // Works only while the test function is still running, so the object should be local to it.
    if (QTest::currentTestFailed())
        qInfo("random mutations: replay with OSTRA_TEST_SEED=%u", m_uSeed);
}

void CRandomMutator::Steps(int nCount)
{
    for (int i = 0; i < nCount; ++i)
        Step();
}

void CRandomMutator::Step()
{
    const int nRows = m_pModel->rowCount();
    const int nColumns = m_pModel->columnCount();
    // Repeated case labels act as weights: an insert gets 2 draws in 10, a text edit 3.
    switch (m_random.bounded(10)) {
    case 0:
    case 1:
        if (nRows < nMaxRows)
            m_pModel->insertRows(m_random.bounded(nRows + 1), 1 + m_random.bounded(2));
        break;
    case 2:
        if (nRows > 0) {
            const int nRow = m_random.bounded(nRows);
            // The count stays within the table: with 5 rows and nRow 4, qMin(2, 1) allows one row
            // only.
            m_pModel->removeRows(nRow, 1 + m_random.bounded(qMin(2, nRows - nRow)));
        }
        break;
    case 3:
    case 4:
    case 5:
        if (nRows > 0 && nColumns > 0) {
            const QModelIndex index = m_pModel->index(m_random.bounded(nRows), m_random.bounded(nColumns));
            m_pModel->setData(index, lstWords.at(m_random.bounded(lstWords.size())), Qt::DisplayRole);
        }
        break;
    case 6:
        if (nRows > 0 && nColumns > 0) {
            const QModelIndex index = m_pModel->index(m_random.bounded(nRows), 0);
            m_pModel->setData(index, m_random.bounded(3), Qt::CheckStateRole);
        }
        break;
    case 7:
        if (bMoves && nRows > 1) {
            const int nFrom = m_random.bounded(nRows);
            int nTo = m_random.bounded(nRows + 1);
            // Both targets would leave the row where it is, and Qt refuses them. With 3 rows,
            // nFrom 2 gives (2 + 2) % 4 = 0, the top.
            if (nTo == nFrom || nTo == nFrom + 1)
                nTo = (nFrom + 2) % (nRows + 1);
            m_pModel->moveRows(QModelIndex(), nFrom, 1, QModelIndex(), nTo);
        }
        break;
    case 8:
        if (bColumns) {
            if (nColumns < nMaxColumns && m_random.bounded(2))
                m_pModel->insertColumns(m_random.bounded(nColumns + 1), 1);
            else if (nColumns > 1)
                m_pModel->removeColumns(m_random.bounded(nColumns), 1);
        }
        break;
    default:
        // One draw in four of this case, so about one step in 40 resets.
        if (fnReset && m_random.bounded(4) == 0)
            fnReset();
        break;
    }
}

} // namespace OstraTest
