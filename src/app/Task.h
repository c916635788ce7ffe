// Base of everything that lives from frame to frame.
#pragma once

class Task {
public:
    virtual ~Task() = default;
    virtual bool initialize() { return true; }
    virtual void finalize() {}
    virtual bool update() { return true; }  // false asks the owner to delete the object
    virtual void draw() {}
};
