/*
 * Describes the reply that carries CMS pages as three nested records: an outer object, its
 * "Response", and one entry per page. Each record names its keys in a templated io, so the object
 * passed as Io decides what happens to each key and its field.
 */
#pragma once

#include "core/json_record.h"

namespace get_cms_details {

struct CmsDetail {
    Text cms_val_id;
    Text cms_id;
    Text page_title;
    Text page_content;
    Text page_seo_title_lang;
    Text page_meta_keyword;
    Text page_meta_description;
    Text lang_id;
    template <class Io> void io(Io& f) {
        f.text("cms_val_id", cms_val_id);
        f.text("cms_id", cms_id);
        f.text("page_title", page_title);
        f.text("page_content", page_content);
        f.text("page_seo_title_lang", page_seo_title_lang);
        f.text("page_meta_keyword", page_meta_keyword);
        f.text("page_meta_description", page_meta_description);
        f.text("lang_id", lang_id);
    }
};

struct ResponseGetCmsDetails {
    Text error_code;
    Text msg;
    QList<CmsDetail> cms_details;
    template <class Io> void io(Io& f) {
        f.text("error_code", error_code);
        f.text("msg", msg);
        // The list goes through requiredList, while the two texts beside it and every field of a
        // page go through the plain text call.
        f.requiredList("cms_details", cms_details);
    }
};

struct GetCmsDetails {
    ResponseGetCmsDetails Response;
    template <class Io> void io(Io& f) { f.requiredObject("Response", Response); }
};

} // namespace get_cms_details

using get_cms_details::CmsDetail;
using get_cms_details::GetCmsDetails;
using get_cms_details::ResponseGetCmsDetails;

GetCmsDetails getCmsDetailsFromJson(const QByteArray& body);
