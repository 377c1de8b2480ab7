#pragma once

#include "pub/entity/goods/list_goods_spu.h"

#include <QAbstractListModel>
#include <QList>

#include <memory>
#include <vector>

// The goods a search matched, in order: the list of goods it searched (one shared reference for
// all of them) and the places of the matches in it, so that a text matching most of a large
// catalogue neither takes nor gives back a reference per goods at every key.
class GoodsMatches {
public:
    using SpuPtr = std::shared_ptr<SpuList>;

    GoodsMatches() = default;
    GoodsMatches(QList<SpuPtr> searched, std::vector<qsizetype> rows)
        : _searched(std::move(searched))
        , _rows(std::move(rows))
    {
    }

    qsizetype size() const { return qsizetype(_rows.size()); }
    bool isEmpty() const { return _rows.empty(); }
    const SpuPtr &at(qsizetype i) const { return _searched.at(_rows[std::size_t(i)]); }
    const SpuPtr &first() const { return at(0); }

    class const_iterator {
    public:
        const_iterator(const GoodsMatches *matches, qsizetype i)
            : _matches(matches)
            , _i(i)
        {
        }
        const SpuPtr &operator*() const { return _matches->at(_i); }
        const_iterator &operator++()
        {
            ++_i;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return _i == other._i; }

    private:
        const GoodsMatches *_matches;
        qsizetype _i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    QList<SpuPtr> _searched;
    std::vector<qsizetype> _rows;
};

// The matches of the goods search as the result panels show them: one goods card per row (role
// "modelData", the map of ListGoodsSpuController::goodsCard), made when a view asks for the row,
// so that a query matching thousands of goods costs only the cards on screen.
class GoodsSearchResults : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using SpuPtr = std::shared_ptr<SpuList>;

    explicit GoodsSearchResults(QObject *parent = nullptr);

    // The rows become these goods.
    void reset(const GoodsMatches &goods);
    int count() const { return int(_goods.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    GoodsMatches _goods;
};
