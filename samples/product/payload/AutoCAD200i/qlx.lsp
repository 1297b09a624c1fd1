;; QLX 4.0 for AutoCAD200i: start-up module sample
(princ "\nQLX 4.0 loaded.")
(princ)
