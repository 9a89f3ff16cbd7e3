#pragma once

// Which of a pager's two buttons are offered on page indice of total (from 0): "previous" after
// the first page, "next" before the last one; neither on an empty or one-page list.
struct TPaginacao {
    bool anterior = false, proximo = false;
    bool operator==(const TPaginacao &) const = default;
};

inline TPaginacao Paginacao(int indice, int total)
{
    return {indice > 0, indice < total - 1};
}
