/*
 * Maps the tree of things a work order can be linked to: link types at the top, slabs or masonry
 * items under them, and blocks under a masonry item. Each level reads its children through its own
 * io template, so one parse of the envelope fills the whole tree.
 */
#pragma once

#include "core/json_record.h"

namespace wsslabmasonrystructure {

struct Slablist {
    Text slab_id;
    Text slab_name;
    template <class Io> void io(Io& f) {
        f.text("slab_id", slab_id);
        f.text("slab_name", slab_name);
    }
};

struct Block {
    Text block_id;
    Text block_name;
    template <class Io> void io(Io& f) {
        f.text("block_id", block_id);
        f.text("block_name", block_name);
    }
};

struct Masonrylist {
    Text masonry_id;
    Text masonry_name;
    QList<Block> block;
    template <class Io> void io(Io& f) {
        f.text("masonry_id", masonry_id);
        f.text("masonry_name", masonry_name);
        f.requiredList("block", block);
    }
};

// One link type: the first carries the slabs, the second the masonry items.
struct ListElement {
    Text name;
    Text id;
    // This is text and not a bool, so it has to be compared by its content.
    Text selected;
    QList<Slablist> slablist;
    QList<Masonrylist> masonrylist;
    template <class Io> void io(Io& f) {
        f.text("name", name);
        f.text("id", id);
        f.text("selected", selected);
        // An element carries one kind of child or the other, so both lists use list, while the
        // outer list and a masonry item's blocks use requiredList.
        f.list("slablist", slablist);
        f.list("masonrylist", masonrylist);
    }
};

struct ResponseWsslabmasonrystructure {
    Text error_code;
    Text msg;
    QList<ListElement> list;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        f.requiredList("list", list);
    }
};

struct Wsslabmasonrystructure {
    ResponseWsslabmasonrystructure Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace wsslabmasonrystructure

using wsslabmasonrystructure::ResponseWsslabmasonrystructure;
using wsslabmasonrystructure::Wsslabmasonrystructure;

Wsslabmasonrystructure wsslabmasonrystructureFromJson(const QByteArray& body);
