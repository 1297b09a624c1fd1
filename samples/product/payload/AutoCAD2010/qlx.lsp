;; QLX 4.0 for AutoCAD2010: start-up module sample
(princ "\nQLX 4.0 loaded.")
(princ)
