/*
 * Downloads a picture and swaps it in as the sprite's texture once it has arrived and could be
 * decoded. Until then, and after a failure, the node shows what it had.
 */
#include "display/nodes/url_node.h"

#include "engine/net/http_client.h"
#include "kavrel/log.h"

namespace game {

UrlNode* UrlNode::create() {
    return engine::make<UrlNode>();
}

UrlNode* UrlNode::createWithUrl(const std::string& url) {
    UrlNode* node = create();
    node->updateWithUrl(url);
    return node;
}

void UrlNode::updateWithUrl(const std::string& url) {
    // The weak pointer doesn't keep the node alive; an answer for a dead node is dropped.
    engine::HttpClient::getInstance().get(url, [node = engine::WeakPtr(this)](const engine::HttpResponse& response) {
        if (!node) return;
        if (response.succeeded()) {
            node->showPicture(response.body);
        } else {
            KAVREL_WARNING("A picture could not be fetched (status %d) %s", response.status, response.error.c_str());
        }
    });
}

void UrlNode::showPicture(std::string_view encoded) {
    if (auto texture = engine::Texture::createFromMemory(encoded)) setTexture(std::move(texture));
}

}  // namespace game
