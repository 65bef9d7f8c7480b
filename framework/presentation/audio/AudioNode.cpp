#include "framework/presentation/audio/AudioNode.h"

#include "engine/scene/SceneObject.h"
#include "framework/kernel/pools/ReferencePool.h"

namespace QV {

Pooled<AudioNode> AudioNode::Create(SceneObject& object) {
    auto node = ReferencePool::Acquire<AudioNode>();
    if (!node->_source || &node->_source->sceneObject() != &object) {
        node->_source = object.AddComponent<AudioSource>();
        node->_source->playOnAwake = false;
    }
    node->_source->enabled(true);
    return node;
}

void AudioNode::audioPlayOver(std::shared_ptr<AudioPlayOver> value) {
    if (_play) {
        _play->audioNode = nullptr;
    }
    _play = std::move(value);
    if (_play) {
        _play->audioNode = this;
    }
}

void AudioNode::Clear() {
    audioPlayOver(nullptr);
    if (_source) {
        _source->clip(nullptr);
        _source->enabled(false);
    }
}

} // namespace QV
