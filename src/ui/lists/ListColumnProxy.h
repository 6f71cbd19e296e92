#pragma once

#include <QHash>
#include <QIdentityProxyModel>
#include <QPixmap>
#include <functional>

class ListTableModel;

// Shows some columns of a list otherwise than their kind would: a code as its text or picture, a text
// computed from another field, a text aligned otherwise. Everything else (colours, titles, the rows)
// comes from the list unchanged.
class ListColumnProxy : public QIdentityProxyModel
{
public:
    using TextOf = std::function<QString(const QVariant& value)>;
    using PictureOf = std::function<QPixmap(const QVariant& value)>;

    explicit ListColumnProxy(ListTableModel* list, QObject* parent = nullptr);

    // The column's text made from the field's value as loaded.
    void setText(const QString& field, TextOf text);
    // The text of a column the statement does not deliver, made from the value of `sourceField`.
    void setComputedText(const QString& field, const QString& sourceField, TextOf text);
    // The column shows a picture and no text; the text goes into the tool tip.
    void setPicture(const QString& field, PictureOf picture, TextOf toolTip);
    void setAlignment(const QString& field, Qt::Alignment alignment);

    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Look
    {
        TextOf text;
        QString source; // the field the text is made from; empty: the column's own
        PictureOf picture;
        Qt::Alignment alignment;
    };
    Look& look(const QString& field);

    ListTableModel* m_list;
    QHash<int, Look> m_looks; // by column
};
